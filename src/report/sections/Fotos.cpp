/*
 * Prints one project photo as a JPEG with its caption centred below. BildSlot turns a form flag
 * into a slot and WriteBild prints that slot, so the -1 of any other flag ends there without
 * output.
 */
#include "report/sections/Fotos.h"

#include "model/ProjektDokument.h"
#include "model/Projekttabellen.h"
#include "report/Ausgabe.h"
#include "report/sections/ProjektFelder.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>
#include <iterator>

int BildSlot(TOutputFlag flag)
{
    // The position in this array is the slot, so the flags must stay in picture order: ofBild3
    // gives slot 2, whose caption field is Bild3Text.
    static const TOutputFlag bilder[] = {ofBild1, ofBild2, ofBild3, ofBild4, ofBild5,
                                         ofBild6, ofBild7, ofBild8, ofBild9, ofBild10};
    const auto it = std::find(std::begin(bilder), std::end(bilder), flag);
    return it == std::end(bilder) ? -1 : int(it - std::begin(bilder));
}

void WriteBild(TfrmAusgabe& a, int slot)
{
    if (slot < 0 || slot >= PrjImageCount)
        return;
    const QImage& image = a.Projekt.PrjImage[std::size_t(slot)].Image();
    // A slot without a photo skips only the picture; its caption still prints.
    if (!image.isNull()) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", PrjImageQuality);
        a.InsertMetafile(QStringLiteral("jpg"), true, 0, 0, &jpeg);
    }
    const QString caption = a.Projekt.PTabellen
                                ? Projektfeld(a.Projekt.PTabellen->ProjektTabelle, QStringLiteral("Bild%1Text").arg(slot + 1)).toString()
                                : QString();
    if (caption.trimmed().isEmpty())
        return;
    a.SetTextAlignment(paralCenter);
    // The caption is the user's text, never a format: a "%" in it prints.
    a.TFastAddF(8, 0, QStringLiteral("%s\r"), {caption.trimmed()});
    a.SetTextAlignment(paralLeft);
    a.TAddX();
    a.TAddX();
}
