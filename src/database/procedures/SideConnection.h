#pragma once

#include "platform/data/Database.h"

#include <functional>
#include <future>

// A read on a connection of its own to the same SQLite file, run on a
// worker thread while the caller reads on its connection meanwhile: a long
// list read in two parts at once. The connection is opened, used and closed
// on the worker; a connection hands its handle to one thread at a time.
namespace SideConnection {

// Whether a connection of its own sees what db sees: db is a SQLite file
// (not a memory database), no transaction encloses the caller's own (an
// outer one may hold writes not yet committed, written past Database too)
// and the caller's has written nothing.
bool possible(const Database &db);

// read(side) on the worker; its answer, or what it threw (DbError when the
// file could not be opened), comes through the future.
template <typename T>
std::future<T> start(const Database &db, std::function<T(Database &)> read)
{
    return std::async(std::launch::async, [settings = db.settings(), read = std::move(read)] {
        Database side(settings);
        side.open();
        return read(side);
    });
}

} // namespace SideConnection
