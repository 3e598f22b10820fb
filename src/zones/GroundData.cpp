#include "zones/GroundData.h"

#include "platform/db/MemTable.h"

TSoilCategory SoilCategory(int groundType)
{
    // The soil categories of DIN EN ISO 13370.
    switch (groundType) {
    case 0: return {true, 1.5, 3000.0};
    case 1: return {true, 2.0, 2000.0};
    case 2: return {true, 3.5, 2000.0};
    default: return {};
    }
}

TSoilCategory ApplySoilCategory(TMemTable& projekt)
{
    const TSoilCategory c = SoilCategory(projekt.FieldByName(QStringLiteral("GroundType")).AsInteger());
    if (c.lambda && c.rho) {
        if (projekt.State() != dsEdit && projekt.State() != dsInsert)
            projekt.Edit();
        projekt.FieldByName(QStringLiteral("GroundLamda")).SetAsFloat(*c.lambda);
        projekt.FieldByName(QStringLiteral("GroundRho")).SetAsFloat(*c.rho);
    }
    return c;
}
