#include "platform/web/transport.h"

#include <curl/curl.h>

#include <map>

namespace web {
namespace {

/// Stops the transfer, by taking nothing, once the body would pass the limit.
std::size_t appendToBody(const char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (body.size() + count > kLargestBody) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

/// Reading the bundle of all trusted certificates takes many frames. Where the system has them as a folder too,
/// only the one that is needed is read.
void preferCertificateFolder(CURL* handle)
{
    const char* folder = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CAPATH, &folder);
    if (folder != nullptr) {
        curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
    }
}

class HttpTransport final : public Transport {
public:
    explicit HttpTransport(std::chrono::milliseconds timeOut) : timeOut_(timeOut) {}

    ~HttpTransport() override
    {
        for (const auto& [handle, transfer] : transfers_) {
            release(handle);
        }
        curl_multi_cleanup(multi_);
    }

    void send(const std::string& url, Receiver receiver) override
    {
        // libcurl starts with its first handle, so a run that asks no server does not wait for it.
        CURL* handle = curl_easy_init();
        if (multi_ == nullptr) {
            multi_ = curl_multi_init();
        }
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) {
            curl_easy_cleanup(handle);
            receiver({.failure = curl_easy_strerror(CURLE_FAILED_INIT)});
            return;
        }
        Transfer& transfer = transfers_[handle];
        transfer.receiver = std::move(receiver);
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut_.count()));
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);  // a time-out does not wait for a stuck name look-up
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &appendToBody);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.body);
        preferCertificateFolder(handle);
    }

    void poll() override
    {
        if (!isBusy()) {
            return;
        }
        int left = 0;
        curl_multi_perform(multi_, &left);
        while (const CURLMsg* ended = curl_multi_info_read(multi_, &left)) {
            finish(ended->easy_handle, ended->data.result);
        }
    }

    bool isBusy() const override { return !transfers_.empty(); }

private:
    struct Transfer {
        Receiver receiver;
        std::string body;
    };

    void finish(CURL* handle, CURLcode result)
    {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        Transfer transfer = std::move(transfers_.extract(handle).mapped());
        release(handle);
        transfer.receiver({.status = static_cast<int>(status),
                           .body = std::move(transfer.body),
                           .failure = result == CURLE_OK ? "" : curl_easy_strerror(result)});
    }

    void release(CURL* handle)
    {
        curl_multi_remove_handle(multi_, handle);
        curl_easy_cleanup(handle);
    }

    std::chrono::milliseconds timeOut_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, Transfer> transfers_;
};

}  // namespace

std::unique_ptr<Transport> httpTransport(std::chrono::milliseconds timeOut)
{
    return std::make_unique<HttpTransport>(timeOut);
}

}  // namespace web
