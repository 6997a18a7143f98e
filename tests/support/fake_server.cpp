/*
 * Runs an HTTP server on its own thread and answers requests from a table that the test fills.
 * Each request's target goes to answer(), which records it, waits while it is held, and then picks
 * a reply. Test and server threads share the replies, the hold and the record under one mutex.
 */
#include "support/fake_server.h"

#include <httplib.h>

namespace test {
namespace {

bool contains(std::string_view target, std::string_view part)
{
    return target.find(part) != std::string_view::npos;
}

}  // namespace

FakeServer::FakeServer(web::Handler otherwise)
    : otherwise_(std::move(otherwise)), server_(std::make_unique<httplib::Server>())
{
    server_->set_keep_alive_max_count(1);
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const web::Response scripted = answer(request.target);
        response.status = scripted.status;
        response.set_content(scripted.body, "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    url_ = "http://127.0.0.1:" + std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread{[this] { server_->listen_after_bind(); }};
    while (!server_->is_running()) {  // a stop before this would be missed
        std::this_thread::yield();
    }
}

FakeServer::~FakeServer()
{
    // A request still waiting in answer() would keep the server from finishing, and the join in
    // the destructor of thread_ would then never return.
    release();
    server_->stop();
}

void FakeServer::reply(const std::string& part, web::Response response)
{
    const std::scoped_lock lock{mutex_};
    replies_[part] = std::move(response);
}

void FakeServer::hold(std::string part)
{
    const std::scoped_lock lock{mutex_};
    held_ = std::move(part);
    released_.notify_all();
}

void FakeServer::release()
{
    const std::scoped_lock lock{mutex_};
    held_.reset();
    released_.notify_all();
}

std::vector<std::string> FakeServer::requests(std::string_view part) const
{
    const std::scoped_lock lock{mutex_};
    std::vector<std::string> found = requests_;
    std::erase_if(found, [&](const std::string& target) { return !contains(target, part); });
    return found;
}

web::Response FakeServer::answer(const std::string& target)
{
    std::unique_lock lock{mutex_};
    // Recorded before the wait, so a test can see that a held request has arrived.
    requests_.push_back(target);
    released_.wait(lock, [&] { return !held_ || !contains(target, *held_); });
    // The map is sorted, so with replies for "/a" and "/a/b", the target "/a/b" gets the one for
    // "/a".
    for (const auto& [part, response] : replies_) {
        if (contains(target, part)) {
            return response;
        }
    }
    return otherwise_(target);
}

}  // namespace test
