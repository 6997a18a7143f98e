#pragma once

#include "platform/web/transport.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace test {

/// Nothing listens here.
inline constexpr const char* kDeadAddress = "http://127.0.0.1:1";

/// A real HTTP server on loopback that says what the test tells it to. A `part` picks the requests whose path and
/// query contain it.
class FakeServer {
public:
    /// `otherwise` answers what no reply() covers.
    explicit FakeServer(web::Handler otherwise = [](std::string_view) { return web::Response{.status = 404}; });
    ~FakeServer();

    const std::string& url() const { return url_; }

    void reply(const std::string& part, web::Response response);
    /// Keeps those requests waiting, and lets go of any others.
    void hold(std::string part);
    void release();

    /// What has arrived so far, in order and still escaped.
    std::vector<std::string> requests(std::string_view part = "") const;

private:
    web::Response answer(const std::string& target);

    web::Handler otherwise_;
    std::map<std::string, web::Response> replies_;
    std::optional<std::string> held_;
    std::vector<std::string> requests_;
    mutable std::mutex mutex_;
    std::condition_variable released_;

    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::jthread thread_;
};

}  // namespace test
