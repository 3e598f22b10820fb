#include "calc/OekonomieSchnittstelle.h"

#include <mutex>

namespace {

struct TMakerSlot {
    std::mutex lock;
    TOekonomieSchritteMaker maker;
};

TMakerSlot& slot()
{
    static TMakerSlot s;
    return s;
}

}  // namespace

void SetOekonomieSchritteMaker(TOekonomieSchritteMaker maker)
{
    TMakerSlot& s = slot();
    const std::lock_guard guard(s.lock);
    s.maker = std::move(maker);
}

std::unique_ptr<IOekonomieSchritte> MakeOekonomieSchritte()
{
    TMakerSlot& s = slot();
    TOekonomieSchritteMaker maker;
    {
        const std::lock_guard guard(s.lock);
        maker = s.maker;
    }
    return maker ? maker() : nullptr;
}
