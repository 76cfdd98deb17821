#pragma once

// Only .cpp files of platform/net include this header: it brings Asio with it.

#include <boost/asio/io_context.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace net {

// Runs `io` on the calling thread until it runs out of work or is stopped. What a handler throws is logged under
// `who` and handed to `failed` (if any), and the loop goes on with the next handler: one faulty step never ends a
// network thread and the work queued behind it.
void RunCatching(boost::asio::io_context& io, std::string_view who,
                 const std::function<void(const std::string& what)>& failed = {});

} // namespace net
