#pragma once
// A picture of the project: the picture itself, or the JPEG bytes of a project file that are
// decoded the first time the picture is used. Most projects are opened, edited and saved without
// a look at their fourteen pictures, and a decoded picture takes many times its file's bytes.
//
// Copies share the picture and its decoding, as a QImage does; the first use may come from
// several threads at once (the save encodes the pictures on every core).

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class TPrjBild {
public:
    TPrjBild() = default;
    TPrjBild(const QImage& image);  // NOLINT(google-explicit-constructor): a picture is a QImage
    // The picture of JPEG bytes, decoded at first use; where they do not decode, the fallback.
    static TPrjBild FromJpeg(QByteArray jpeg, TPrjBild fallback);
    // The picture of a file, read and decoded at first use.
    static TPrjBild FromFile(QString fileName);

    const QImage& Image() const;
    operator const QImage&() const { return Image(); }  // NOLINT(google-explicit-constructor)
    bool isNull() const { return Image().isNull(); }
    QSize size() const { return Image().size(); }
    QRgb pixel(int x, int y) const { return Image().pixel(x, y); }
    // Whether the picture is at hand without decoding.
    bool Decoded() const;

    friend bool operator==(const TPrjBild& a, const QImage& b) { return a.Image() == b; }
    friend bool operator==(const QImage& a, const TPrjBild& b) { return a == b.Image(); }

private:
    struct TState {
        std::once_flag once;
        std::atomic<bool> decoded{false};
        std::function<QImage()> decode;  // null once decoded
        QImage image;
    };
    explicit TPrjBild(std::function<QImage()> decode);

    std::shared_ptr<TState> m_state;
};
