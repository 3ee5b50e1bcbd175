// The handlers the started modules wait to have made.

#include "gui/core/ResourceLinks.h"

#include <mutex>
#include <utility>

namespace gui {

namespace {

std::mutex linksLock;

std::vector<ResourceHandler>& linked()
{
    static auto* handlers = new std::vector<ResourceHandler>;  // kept for the run
    return *handlers;
}

}  // namespace

void linkResourceHandler(ResourceHandler handler)
{
    std::lock_guard<std::mutex> hold(linksLock);
    linked().push_back(handler);
}

std::vector<ResourceHandler> takeLinkedResourceHandlers()
{
    std::lock_guard<std::mutex> hold(linksLock);
    return std::exchange(linked(), {});
}

}  // namespace gui
