// The ways by which a request reaches whoever answers it.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace web {

struct Response {
    int status = 200;
    std::string body{};
    /// Why no whole response came; empty if one did.
    std::string failure{};
};

class Transport {
public:
    using Receiver = std::function<void(Response)>;

    virtual ~Transport() = default;

    /// Calls `receiver` once, from this call or from a later poll(). Neither waits for the network.
    virtual void send(const std::string& url, Receiver receiver) = 0;
    virtual void poll() = 0;
    /// Whether a response is still to come.
    virtual bool isBusy() const = 0;
};

inline constexpr std::size_t kLargestBody = std::size_t{1024} * 1024;

/// The real network: http and https only, certificates checked, no redirects followed.
std::unique_ptr<Transport> httpTransport(std::chrono::milliseconds timeOut = std::chrono::seconds{10});

/// The base address of what is answered inside the process.
inline constexpr std::string_view kInProcess = "in-process:";

/// Is given a request's path and query, still escaped.
using Handler = std::function<Response(std::string_view target)>;

/// Hands the requests for kInProcess to `handler`, and all others to `outside`.
std::unique_ptr<Transport> inProcessTransport(Handler handler, std::unique_ptr<Transport> outside);

}  // namespace web
