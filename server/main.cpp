// pondrix-server: the game's own server. See README.md for the options.
#include <pthread.h>
#include <signal.h>

#include <cstdio>
#include <thread>

#include "server/HttpFront.h"
#include "server/ServerApp.h"
#include "server/ServerLog.h"

using namespace pondrix::server;

// Returns 0 after help or a normal stop, 1 when starting or running fails, and 2 for a bad command
// line.
int main(int argc, char** argv) {
    ServerOptions options;
    std::string message;
    switch (parseCommandLine(argc, argv, options, message)) {
        case CommandLineResult::Help:
            std::fputs(message.c_str(), stdout);
            return 0;
        case CommandLineResult::Error:
            std::fputs(message.c_str(), stderr);
            return 2;
        case CommandLineResult::Run:
            break;
    }
    // Signals go to one thread that waits for them; every other thread inherits the mask.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGHUP);
    // Must come before openStorage(), because the SQLite engine starts its writer thread there and
    // a thread takes its mask from its creator.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // Writing to a connection the client has closed then returns an error instead of killing the
    // process.
    signal(SIGPIPE, SIG_IGN);

    try {
        StorageOptions storageOptions;
        storageOptions.connections = options.databaseConnections;
        storageOptions.sqliteFullSync = options.sqliteFullSync;
        auto storage = openStorage(options.database, storageOptions);
        HttpFront front(options);
        std::string error;
        // The address below uses the port that bind() returns, with a negative value meaning
        // failure.
        const int port = front.bind(error);
        if (port < 0) {
            std::fprintf(stderr, "pondrix-server: %s\n", error.c_str());
            return 1;
        }
        const std::string address = "http://" + options.host + ":" + std::to_string(port);
        std::string publicUrl = options.publicUrl.empty() ? address : options.publicUrl;
        ServerApp app(options, std::move(storage), publicUrl);
        // The storage has been moved into app, so it is reached through app from here on.
        logLine("storage: " + app.storage().describe() + ", schema version " +
                std::to_string(app.storage().schemaVersion()));
        logLine("settings: " + options.settingsPath);
        std::printf("pondrix-server: listening on %s\n", address.c_str());
        // Output to a pipe or file is buffered, so without the flush a process waiting for this
        // line might not see it.
        std::fflush(stdout);

        std::thread waiter([&] {
            front.waitUntilRunning();  // a stop before run() starts would be lost
            for (;;) {
                int sig = 0;
                // SIGHUP reloads the settings and keeps waiting; SIGTERM and SIGINT stop the
                // server and end this thread.
                if (sigwait(&signals, &sig) != 0) continue;
                if (sig == SIGHUP) {
                    app.reloadSettings();
                    continue;
                }
                logLine("stopping: finishing the requests in flight");
                front.stop();
                return;
            }
        });
        front.run(app);
        // run() may end without a signal (the socket failed): wake the waiter to end it.
        pthread_kill(waiter.native_handle(), SIGTERM);
        // The waiter uses front, app and signals by reference, so it must end before they go out
        // of scope.
        waiter.join();
        logLine("stopped");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pondrix-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
