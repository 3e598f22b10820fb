#pragma once
// The two readers behind LayersFromJson and its kin. The direct reader walks the UTF-16 text
// once and fills the records as it goes; it knows the form LayersToJson writes (members in any
// order, unknown members, every value kind at a value's place) and gives up on anything else it
// cannot be sure to read exactly as Qt's JSON parser does (characters and \u escapes from
// U+D800 up, escapes JSON does not define, repeated members, deep nesting, extreme numbers,
// invalid text). The general reader parses any text through QJsonDocument and is what the
// direct one must agree with.

#include "model/LayerData.h"

#include <QString>
#include <vector>

// A double in its shortest form with the point, as the layer text holds numbers ("0.5", "1e20").
QString LayerNumberText(double value);

// Which layers to fill: one index, all of them, or none (counting only).
constexpr int kLayerJsonAll = -1;
constexpr int kLayerJsonNone = -2;

struct TLayerJsonResult {
    bool hasLayers = false;         // the text is a JSON object with a "Layers" array
    int count = 0;                  // elements of "Layers"
    std::vector<TLayerData> layers; // all layers, or only the wanted one (empty when it is missing)
};

// False when the text is outside what the direct reader handles; the result is then undefined.
bool ReadLayerJsonDirect(const QString& text, int want, TLayerJsonResult& result);
// Always succeeds; a text that is no JSON object with "Layers" gives hasLayers false.
void ReadLayerJsonGeneral(const QString& text, int want, TLayerJsonResult& result);
