// orchard-services: the stand-in endpoints over HTTP, so that several games can share one leaderboard.
#include "build_settings.h"
#include "platform/engine/log.h"
#include "services/stand_ins.h"

#include <CLI/CLI.hpp>
#include <httplib.h>

#include <iostream>
#include <mutex>

namespace {

constexpr int kMethodNotAllowed = 405;

// The defaults keep the server on this machine with the build's codes; the command line overwrites
// them in place.
struct Options {
    std::string host = "127.0.0.1";
    int port = 0;
    std::string dataDir;
    services::LeaderboardCodes codes{app::build::kLeaderboardPublicCode, app::build::kLeaderboardPrivateCode};
};

bool isLoopback(const std::string& host)
{
    in_addr address{};
    return host == "localhost" || host == "::1" ||
           (inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24U == IN_LOOPBACKNET);
}

bool keepsOthersOut(const services::LeaderboardCodes& codes)
{
    return !codes.privateCode.empty() && codes.privateCode != app::build::kDefaultPrivateCode;
}

/// The library's default would let a second server share the port unnoticed.
void reuseAddressOnly(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

// Blocks in listen_after_bind until the server stops, and returns the exit code of the process.
int serve(const Options& options)
{
    if (!isLoopback(options.host) && !keepsOthersOut(options.codes)) {
        engine::logError("Beyond loopback the default private code will not do. Set ORCHARD_PRIVATE_CODE.");
        return EXIT_FAILURE;
    }

    services::StandIns standIns{options.dataDir, options.codes};
    // Finds an unusable folder at the start, before any game has connected.
    if (!standIns.checkFolder()) {
        return EXIT_FAILURE;
    }
    // The library answers on several threads, while StandIns takes one call at a time. Both are
    // declared before the server, so they outlive the handler that refers to them.
    std::mutex oneAtATime;
    httplib::Server server;
    server.set_socket_options(reuseAddressOnly);
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1);  // an idle game must not hold one of the few threads
    // Handles every request before routing, which is why no routes are registered.
    server.set_pre_routing_handler([&](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock{oneAtATime};
        const web::Response answer =
            request.method == "GET" ? standIns.answer(request.target) : web::Response{.status = kMethodNotAllowed};
        response.status = answer.status;
        response.set_content(answer.body, "text/plain; charset=utf-8");
        return httplib::Server::HandlerResponse::Handled;
    });

    // For port 0 the library picks a free port, or returns a negative number on failure. A fixed
    // port is bound in the condition below instead, so exactly one of the two calls is made.
    const int port = options.port == 0 ? server.bind_to_any_port(options.host) : options.port;
    if (port < 0 || (options.port != 0 && !server.bind_to_port(options.host, port))) {
        engine::logError("Cannot listen on port " + std::to_string(options.port) + " of " + options.host + ".");
        return EXIT_FAILURE;
    }
    // Printed only after binding, with the real port even when 0 was asked for, and flushed so
    // that a program reading the output sees it at once.
    std::cout << "Listening on " << options.host << " port " << port << std::endl;
    return server.listen_after_bind() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App line{"Serves the leaderboard, ad-settings and country-code endpoints of Orchard Glow Slots"};
    line.add_option("--port", options.port, "The port to listen on; 0 takes a free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    line.add_option("--data-dir", options.dataDir, "The folder that holds the leaderboard")->required();
    line.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    line.add_option("--public-code", options.codes.publicCode, "The code for reading, in place of the build's");
    // The environment variable counts only if the option is not on the command line.
    line.add_option("--private-code", options.codes.privateCode, "The code for changes, in place of the build's")
        ->envname("ORCHARD_PRIVATE_CODE");
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(line, argc, argv);
    return serve(options);
}
