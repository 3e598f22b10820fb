#pragma once
// The question that an import of an older build-up asks about a material the catalogue lacks.
// The imports ask it; the construction editor's forms answer it.

#include <QString>

class IOldMaterialChoice {
public:
    virtual ~IOldMaterialChoice() = default;
    // 1: take the material over into the catalogue; 6: replace it by the catalogue material
    // replacementGUID; anything else: neither.
    virtual int Choose(const QString& materialName, QString& replacementGUID) = 0;
};
