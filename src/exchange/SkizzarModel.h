#pragma once
// The building model that the CAD product S-Kizzar exports, as read from its XML file: buildings
// with their zones and envelope faces, openings, storeys, rooms with their floor plans, lighting
// zones and the U-value groups. Attribute values stay texts as the file has them; numbers are
// converted where they are used, with the point whatever the locale, and a text that is no number
// raises EConvertError naming the element and its line.

#include "platform/os/Errors.h"

#include <QList>
#include <QString>
#include <QPair>

#include <optional>
#include <utility>

// One element of the file: its local name, line and attributes.
struct TSkElement {
    QString tag;
    int line = 0;
    QList<QPair<QString, QString>> attributes;

    // The attribute's text; a missing attribute reads as "".
    QString A(const char* name) const;
    bool Has(const char* name) const;
    // The attribute as a number; raises EConvertError also for an empty text.
    double Num(const char* name) const;
    // Empty text: no value; a text that is no number raises EConvertError.
    std::optional<double> OptNum(const char* name) const;
    // The attribute as a number, 0 when it is none (the room plan is forgiving).
    double NumOr0(const char* name) const;
};

// The area calculation of a face or an opening: partial areas, or one formula.
struct TSkSegmentation {
    bool present = false;
    TSkElement element;
    QList<TSkElement> parts;
};

struct TSkOpening {
    TSkElement e;
    TSkSegmentation segmentation;
};

struct TSkFace {
    TSkElement e;
    QList<TSkOpening> openings;
    TSkSegmentation segmentation;
};

struct TSkZone {
    TSkElement e;
    bool hasUtilization = false;
    QString category;   // lower case
    QString formOfUse;
    QString heating;
    bool hasFaces = false;
    QList<TSkFace> faces;
};

struct TSkFloor {
    QString uid, description, code;
    // The storey's name: its code, else its description.
    QString Name() const { return code.isEmpty() ? description : code; }
};

struct TSkRoom {
    TSkElement e;
    bool hasFaces = false;
    QList<TSkFace> faces;
    bool hasPolygon = false;
    QList<TSkElement> polygon;
    // Description, else Name, without surrounding blanks.
    QString Name() const;
};

struct TSkLightingZone {
    QString uid, description, name;
    QString Name() const;
};

struct TSkBuilding {
    QString uid;
    QList<TSkZone> zones;
    QList<TSkFloor> floors;
    QList<TSkRoom> rooms;
    QList<TSkLightingZone> lightingZones;
    bool hasGeometry = false;
    TSkElement geometry;
};

struct TSkUValue {
    TSkElement e;
};

struct TSkizzarModel {
    QList<TSkUValue> uvalues;
    QList<TSkBuilding> buildings;
};

// The header test failed or the file has no building: the message the import shows, with the
// caption "Fehler".
TRV_DECLARE_EXCEPTION(ESkizzarDatei)

// Reads the file through the safe reader (no entities, no network, a size cap). A file that cannot
// be loaded raises EFileError with the loader's message; the header test and an empty building
// list raise ESkizzarDatei; attribute numbers are not converted here.
TSkizzarModel ReadSkizzarModel(const QString& fileName);
TSkizzarModel ReadSkizzarModelBytes(const QByteArray& bytes, const QString& displayName);
