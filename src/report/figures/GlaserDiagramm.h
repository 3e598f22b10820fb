#pragma once
// The Glaser diagram of one section of a construction after DIN 4108-3 (vapour pressure over
// the diffusion-equivalent air-layer thickness), for the condensation or the evaporation period.

#include "model/BTDaten.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPair>

// Size of the picture in pixels.
constexpr int kGlaserBreite = 1700;
constexpr int kGlaserHoehe = 1050;

// The layer numbers the diagram writes and the x of their centres: a layer narrower than 10
// pixels gets none, the last layer always one. Empty without a diffusion resistance.
QList<QPair<int, double>> GlaserSchichtnummern(const TBTDaten& btDaten, int section);

// period 0: condensation period (winter); any other value: evaporation period (summer).
// section counts from 1; a section outside 1 to 4 gives the white picture.
QImage GlaserDiagrammBild(const TBTDaten& btDaten, int section, int period, const TDiffKlima& diffKlima);
// A picture as PNG for the report (8-bit RGB), written quickly.
QByteArray PngBytes(const QImage& picture);
// The same picture as PNG, as the report inserts it.
QByteArray DrawGlaserDiagramm(const TBTDaten& btDaten, int section, int period, const TDiffKlima& diffKlima);
