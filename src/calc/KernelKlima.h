#pragma once
// The climate of a variant's kernel building: the reference climate, the project's own
// user-defined climate, or a climate location the kernel knows by name.

#include "kernel/Navigator.h"
#include "model/Klimadaten.h"

#include <QString>

class TProjektDokument;

static_assert(KlimaFallAnzahl == k18599::IrradianceCaseCount && KlimaMonate == k18599::MonthCount);

// The climate name without blanks and hyphens and with "oe" for "ö".
QString NormalisedKlimaName(const QString& klimaName);

// Gives the building its climate. projektKlima is the project's climate field, klimaName the
// text of the climate selector. Kernel failures (no reference climate, an unknown location) raise
// EKernelException with the kernel's text.
void SetKernelKlima(k18599::DIN18599Building& building, const QString& projektKlima, const QString& klimaName,
                    const TKlimadaten& kdat, const k18599::KernelWrapper& navigator,
                    const k18599::KernelWrapper& navigator2018);

// The same for the document: its climate field and its user-defined climate KDat.
void SetKernelKlima(const TProjektDokument& doc, k18599::DIN18599Building& building, const QString& klimaName,
                    const k18599::KernelWrapper& navigator, const k18599::KernelWrapper& navigator2018);
