#include "platform/web.h"

#include <curl/curl.h>

namespace web {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

}  // namespace

// To libcurl a length of 0 means "up to the terminator", so it is given copies that have one.

std::string escape(std::string_view text)
{
    const CurlText escaped{curl_easy_escape(nullptr, std::string{text}.c_str(), static_cast<int>(text.size())),
                           &curl_free};
    return escaped ? escaped.get() : "";
}

std::string unescape(std::string_view text)
{
    int length = 0;
    const CurlText plain{curl_easy_unescape(nullptr, std::string{text}.c_str(), static_cast<int>(text.size()), &length),
                         &curl_free};
    return plain ? std::string(plain.get(), length) : "";
}

}  // namespace web
