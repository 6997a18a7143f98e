/*
 * Answers requests whose URL starts with kInProcess by calling a handler directly, and passes the
 * rest to the transport it owns, which also answers poll() and isBusy().
 */
#include "platform/web/transport.h"

namespace web {
namespace {

class InProcessTransport final : public Transport {
public:
    InProcessTransport(Handler handler, std::unique_ptr<Transport> outside)
        : handler_(std::move(handler)), outside_(std::move(outside))
    {
    }

    void send(const std::string& url, Receiver receiver) override
    {
        if (url.starts_with(kInProcess)) {
            // The receiver runs before send() returns, so a request answered here leaves nothing
            // for poll() to deliver.
            receiver(handler_(std::string_view{url}.substr(kInProcess.size())));
        } else {
            outside_->send(url, std::move(receiver));
        }
    }

    void poll() override { outside_->poll(); }
    bool isBusy() const override { return outside_->isBusy(); }

private:
    Handler handler_;
    std::unique_ptr<Transport> outside_;
};

}  // namespace

std::unique_ptr<Transport> inProcessTransport(Handler handler, std::unique_ptr<Transport> outside)
{
    return std::make_unique<InProcessTransport>(std::move(handler), std::move(outside));
}

}  // namespace web
