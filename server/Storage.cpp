/*
 * Picks the storage engine from the prefix of the database address and makes the random tokens
 * that stand for players in rankings.
 */
#include "server/Storage.h"

#include <filesystem>
#include <random>

#include "server/PostgresStorage.h"
#include "server/SqliteStorage.h"

namespace pondrix::server {

std::unique_ptr<Storage> openStorage(const std::string& address, const StorageOptions& options) {
    if (address.rfind("sqlite:", 0) == 0) {
        const std::string path = address.substr(7);
        if (path.empty()) throw StorageError("sqlite: wants a file path (sqlite:PATH)");
        std::error_code ec;
        const auto parent = std::filesystem::path(path).parent_path();
        // An error here is dropped on purpose of the next step: if the folder is missing, opening
        // the file fails and throws a StorageError with the path.
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        return std::make_unique<SqliteStorage>(
            path, options.connections,
            options.sqliteFullSync ? SqliteStorage::Sync::Full : SqliteStorage::Sync::Normal);
    }
    if (address.rfind("postgresql://", 0) == 0 || address.rfind("postgres://", 0) == 0)
        return std::make_unique<PostgresStorage>(address, options.connections);
    throw StorageError("the database address must be sqlite:PATH or postgresql://...");
}

std::string makeToken() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz";
    static constexpr char kSymbols[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // One generator per thread, seeded at its first use, so concurrent callers share no state and
    // need no lock.
    thread_local std::mt19937_64 random{std::random_device{}()};
    std::string token(12, 'a');
    // The moduli count the characters without the terminating zero: 26 letters, then 36 symbols.
    token[0] = kLetters[random() % 26];
    for (std::size_t i = 1; i < token.size(); ++i) token[i] = kSymbols[random() % 36];
    return token;
}

}  // namespace pondrix::server
