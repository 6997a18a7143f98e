/*
 * Queues requests and hands them to the transport once a frame, so get() and getAfter() return
 * before anything is sent. Copies of a Request share one outcome, through which finish() reaches
 * the handle that the caller holds.
 */
#include "platform/web.h"

#include <thread>

namespace web {
namespace {

constexpr std::chrono::seconds kPartingGrace{2};
constexpr std::chrono::milliseconds kPartingPollPeriod{5};

}  // namespace

void Request::finish(Response response) const
{
    outcome_->done = true;
    // A failure comes before the status, which may then be 0. Otherwise 204 / 100 is 2 and counts
    // as success, while 404 gives an error.
    if (!response.failure.empty()) {
        outcome_->error = std::move(response.failure);
    } else if (response.status / 100 != 2) {
        outcome_->error = "HTTP status " + std::to_string(response.status);
    } else {
        outcome_->text = std::move(response.body);
    }
}

Client::~Client()
{
    const auto deadline = std::chrono::steady_clock::now() + kPartingGrace;
    // Requests from a plain get() are not waited for.
    while (!promised_.empty() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPartingPollPeriod);
        poll();
    }
}

Request Client::get(std::string url)
{
    return unsent_.emplace_back(Unsent{.url = std::move(url)}).request;
}

Request Client::getAfter(const Request& earlier, std::string url)
{
    unsent_.push_back({.url = std::move(url), .earlier = earlier});
    return promised_.emplace_back(unsent_.back().request);
}

void Client::poll()
{
    // The list is emptied before the loop, so a request that still waits for its `earlier` can be
    // put back for the next poll.
    for (Unsent& next : std::exchange(unsent_, {})) {
        if (next.earlier && !next.earlier->isDone()) {
            unsent_.push_back(std::move(next));
        } else if (!connected_) {
            next.request.finish({.failure = "No connection"});
        } else {
            transport_->send(next.url,
                             [request = next.request](Response response) { request.finish(std::move(response)); });
        }
    }
    transport_->poll();
    std::erase_if(promised_, [](const Request& request) { return request.isDone(); });
}

}  // namespace web
