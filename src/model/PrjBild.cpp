#include "model/PrjBild.h"

TPrjBild::TPrjBild(const QImage& image) : m_state(std::make_shared<TState>())
{
    m_state->image = image;
    m_state->decoded.store(true, std::memory_order_relaxed);
}

TPrjBild::TPrjBild(std::function<QImage()> decode) : m_state(std::make_shared<TState>())
{
    m_state->decode = std::move(decode);
}

TPrjBild TPrjBild::FromJpeg(QByteArray jpeg, TPrjBild fallback)
{
    return TPrjBild([jpeg = std::move(jpeg), fallback = std::move(fallback)]() -> QImage {
        QImage image;
        return image.loadFromData(jpeg, "JPG") ? image : fallback.Image();
    });
}

TPrjBild TPrjBild::FromFile(QString fileName)
{
    return TPrjBild([fileName = std::move(fileName)] { return QImage(fileName); });
}

const QImage& TPrjBild::Image() const
{
    if (!m_state) {
        static const QImage none;
        return none;
    }
    TState& state = *m_state;
    if (!state.decoded.load(std::memory_order_acquire))
        std::call_once(state.once, [&state] {
            if (state.decode) {
                state.image = state.decode();
                state.decode = nullptr;  // the bytes are not needed any more
            }
            state.decoded.store(true, std::memory_order_release);
        });
    return state.image;
}

bool TPrjBild::Decoded() const
{
    return !m_state || m_state->decoded.load(std::memory_order_acquire);
}
