#pragma once
// A readable text of what the systems transfer left for a variant: the systems objects of the
// kernel building with identities, names, types and the properties set, the links, the five
// description lists, the certificate's system records and the zones' coverage sums. Two runs
// that leave the same state give the same text. Of the heating and hot-water objects it also
// shows the members the transfer writes without recording them, each one that differs from a
// new object's, and the renewable texts and marks of the result record when any is set.

#include <QString>

class TProjektDokument;
struct TBerechnungsListen;
namespace k18599 {
class BuildingSystems;
}

QString DumpSystems(const k18599::BuildingSystems& systems);
QString DumpSystemTransfer(const TProjektDokument& doc, int aVar, const k18599::BuildingSystems& systems,
                           const TBerechnungsListen& lists);
