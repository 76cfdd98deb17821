/*
 * Keeps an io_context running across exceptions: a throw leaves run(), is logged and reported, and
 * the loop enters run() again, which Asio allows without a restart.
 */
#include "platform/net/RunCatching.h"

#include "platform/engine/Log.h"

#include <exception>

namespace net {

void RunCatching(boost::asio::io_context& io, std::string_view who,
                 const std::function<void(const std::string& what)>& failed) {
    for (;;) {
        std::string what;
        try {
            io.run();
            return;
        } catch (const std::exception& e) {
            what = e.what();
        } catch (...) {
            what = "unknown exception";
        }
        engine::Log::Exception(who, what);
        if (failed)
            failed(what);
    }
}

} // namespace net
