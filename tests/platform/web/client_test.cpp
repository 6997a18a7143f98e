/*
 * Sends requests to a local fake server and checks which replies yield a text, how failures are
 * reported and in what order dependent requests go out. Nothing moves unless poll is called, so
 * tests either wait in finished or poll by hand.
 */
#include "platform/web.h"
#include "support/fake_server.h"

#include <gmock/gmock.h>

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

web::Request finished(web::Request request)
{
    while (!request.isDone()) {
        // Polls what web::client() returns, so the caller's Client must already exist and be that
        // one. The loop has no limit of its own and relies on each request ending in a reply or an
        // error.
        web::client().poll();
        std::this_thread::sleep_for(1ms);
    }
    return request;
}

TEST(Web, OnlyAWholeSuccessfulHttpReplyHasAText)
{
    test::FakeServer server;
    // The limit itself is still accepted, and one byte more is refused.
    server.reply("/largest", {.body = std::string(web::kLargestBody, 'x')});
    server.reply("/too-large", {.body = std::string(web::kLargestBody + 1, 'x')});
    server.reply("/broken", {.status = 500, .body = "ann|1"});
    server.reply("/moved", {.status = 302, .body = "ann|1"});
    web::Client client{web::httpTransport()};

    const web::Request largest = finished(client.get(server.url() + "/largest"));
    EXPECT_EQ(largest.error(), "");
    EXPECT_EQ(largest.text().size(), web::kLargestBody);

    for (const std::string& url : {server.url() + "/too-large", server.url() + "/broken", server.url() + "/moved",
                                   std::string{test::kDeadAddress}, std::string{"file://" __FILE__}}) {
        // The query stands for private data: it is sent with the address but must not show up in
        // the error text.
        const web::Request request = finished(client.get(url + "?secret"));
        EXPECT_NE(request.error(), "") << url;
        EXPECT_THAT(request.error(), Not(HasSubstr("secret")));
        EXPECT_EQ(request.text(), "") << url;
    }
}

TEST(Web, ASilentServerEndsInATimeOut)
{
    test::FakeServer server;
    server.hold("/");
    web::Client client{web::httpTransport(50ms)};
    EXPECT_THAT(finished(client.get(server.url() + "/")).error(), HasSubstr("Timeout"));
}

TEST(Web, APromisedRequestFollowsTheEarlierOneEvenAtTheEndOfTheRun)
{
    test::FakeServer server;
    {
        web::Client client{web::httpTransport()};
        server.hold("/first");
        client.getAfter(client.get(server.url() + "/first"), server.url() + "/second");
        while (server.requests().empty()) {
            client.poll();
        }
        // The first request has arrived but is unanswered, so another poll must not let the second
        // one go.
        client.poll();
        EXPECT_THAT(server.requests(), ElementsAre("/first"));
        // Released just before the client's scope ends, with no poll after it. The client's
        // destruction must therefore still send the promised request.
        server.release();
    }
    EXPECT_THAT(server.requests(), ElementsAre("/first", "/second"));
}

TEST(Web, EscapingKeepsATextInOneWordOfAPath)
{
    // Escaping works on bytes, so é becomes two escapes. A plus sign is escaped on the way out,
    // but a bare one is left alone on the way back, unlike in form decoding.
    EXPECT_EQ(web::escape("a b/c?d#e%f+é"), "a%20b%2Fc%3Fd%23e%25f%2B%C3%A9");
    EXPECT_EQ(web::unescape("a%20b%2Fc+%C3%A9"), "a b/c+é");
    EXPECT_EQ(web::escape(std::string_view{"abc"}.substr(0, 0)), "");
}

}  // namespace
