#include "exchange/Ostravindel.h"

namespace {

std::function<std::unique_ptr<IWBServer>()>& factory()
{
    static std::function<std::unique_ptr<IWBServer>()> f;
    return f;
}

}  // namespace

// No such product exists on Linux: without an installed factory there is no server.
std::unique_ptr<IWBServer> CreateWBServer() { return factory() ? factory()() : nullptr; }

void SetWBServerFactory(std::function<std::unique_ptr<IWBServer>()> f) { factory() = std::move(f); }
