// HTTP GET requests that never hold up a frame. A routine names one and then awaits it:
//
//     web::Request request = web::client().get(address);
//     co_await request;
#pragma once

#include "platform/engine/current.h"
#include "platform/engine/routine.h"
#include "platform/web/transport.h"

#include <optional>
#include <vector>

namespace web {

/// A handle to a request, which runs to its end whether or not anybody keeps the handle.
class Request final : public engine::Pending {
public:
    bool isDone() const override { return outcome_->done; }
    /// Empty after an error, so that an error page is never taken for a reply.
    const std::string& text() const { return outcome_->text; }
    /// Empty after a success. It never holds the address, in which there may be a secret.
    const std::string& error() const { return outcome_->error; }

private:
    friend class Client;

    struct Outcome {
        bool done = false;
        std::string text;
        std::string error;
    };

    void finish(Response response) const;

    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

class Client final : public engine::Current<Client> {
public:
    explicit Client(std::unique_ptr<Transport> transport) : transport_(std::move(transport)) {}
    /// Gives what getAfter() has promised a moment to finish.
    ~Client();

    Request get(std::string url);
    /// Sends once `earlier` has ended in whatever way, even if the scene that asked is gone by then.
    Request getAfter(const Request& earlier, std::string url);

    /// Sends what is due and collects what has arrived; once a frame.
    void poll();
    bool isWaitingForNetwork() const { return transport_->isBusy(); }
    /// For a simulated device: while it is not connected, all that is sent fails.
    void setConnected(bool connected) { connected_ = connected; }

private:
    struct Unsent {
        std::string url;
        Request request{};
        std::optional<Request> earlier{};
    };

    std::unique_ptr<Transport> transport_;
    std::vector<Unsent> unsent_;
    std::vector<Request> promised_;
    bool connected_ = true;
};

inline Client& client()
{
    return Client::current();
}

/// Percent-encodes all but letters, digits and "-._~", so a space is "%20".
std::string escape(std::string_view text);
std::string unescape(std::string_view text);

}  // namespace web
