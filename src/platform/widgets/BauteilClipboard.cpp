#include "platform/widgets/BauteilClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

const QString BauteilClipboardMimeType =
    QStringLiteral("application/x-qt-windows-mime;value=\"Trivelmoranda.Aufbau\"");

QByteArray EncodeBauteilClipboardData(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        bytes.append(char(u & 0xFF));
        bytes.append(char(u >> 8));
    }
    return bytes;
}

QString DecodeBauteilClipboardData(const QByteArray& bytes)
{
    if (bytes.size() > MaxBauteilClipboardBytes)
        return QString();
    const qsizetype n = bytes.size() / 2;
    QString text;
    text.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const auto lo = static_cast<unsigned char>(bytes[2 * i]);
        const auto hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        text.append(QChar(char16_t(lo | (hi << 8))));
    }
    while (text.endsWith(QChar(u'\0')))
        text.chop(1);
    return text;
}

void AddBauteilDataToClipboard(const QString& aJSONData)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;
    data->setData(BauteilClipboardMimeType, EncodeBauteilClipboardData(aJSONData));
    // The clipboard owns the data from here on and drops every format of the previous owner.
    clipboard->setMimeData(data);
}

QString GetBauteilDataFromClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return QString();
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasFormat(BauteilClipboardMimeType))
        return QString();
    return DecodeBauteilClipboardData(data->data(BauteilClipboardMimeType));
}
