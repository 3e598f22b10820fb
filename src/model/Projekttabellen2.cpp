#include "model/Projekttabellen2.h"

#include "model/Schema.h"

namespace {

void SetDefault(TMemTable& table, const QString& field, const QString& text)
{
    table.FieldByName(field).SetDefaultExpression(text);
}

} // namespace

TPrjTables2::TPrjTables2(TPrjMode mode)
{
    const std::pair<TMemTable*, std::vector<TMemTable*>> groups[] = {
        {&ZonenTabelle, {&CalcZonenTabelle, &ZonenLookup1, &ZonenLookup2, &ZonenLookup3}},
        {&FlaechenTabelle, {&CalcFlaechenTabelle, &FlaechenLookup}},
        {&FensterTabelle, {&CalcFensterTabelle, &FensterLookup}},
        {&EnergieTabelle, {&CalcEnergieTabelle, &EnergieLookup}},
        {&WbrueckenTabelle, {&CalcWBrueckenTabelle}},
        {&RaumTabelle, {&CalcRaumTabelle}},
        {&BeleuchtungTabelle, {&CalcBeleuchtungTabelle, &BeleuchtungLookup}},
        {&AufbauTabelle, {&CalcAufbauTabelle, &AufbauLookupTabelle}},
        {&RoomTabelle, {&CalcRoomTabelle, &RoomLookup}},
        {&FAufbauTabelle, {&CalcFAufbauTabelle, &FAufbauLookupTabelle}},
        {&QNGPositions, {&CalcQNGPositions}},
        {&QNGFPositions, {}},
        {&QNGMaterials, {}},
    };
    for (const auto& [master, twins] : groups)
        m_groups.push_back(TGroup{master, twins, nullptr, nullptr});
    const struct {
        TMemTable* table;
        int tag;
    } tags[] = {
        {&ZonenTabelle, tagZonen},     {&FlaechenTabelle, tagFlaechen},       {&FensterTabelle, tagFenster},
        {&EnergieTabelle, tagEnergie}, {&WbrueckenTabelle, tagWbruecken},     {&RaumTabelle, tagRaum},
        {&BeleuchtungTabelle, tagBeleuchtung}, {&AufbauTabelle, tagAufbau},  {&RoomTabelle, tagRoom},
        {&FAufbauTabelle, tagFAufbau}, {&QNGPositions, tagQNGPositions},     {&QNGFPositions, tagQNGFPositions},
    };

    for (TGroup& group : m_groups)
        group.master->SetFields(TableFields(group.master->Name()));

    FensterTabelle.SetCalculation(QStringLiteral("Gesamtflaeche"), [](const TRowRef& row) -> QVariant {
        return row.AsFloat(row.FieldIndex(QStringLiteral("Flaeche"))) * row.AsFloat(row.FieldIndex(QStringLiteral("Faktor")));
    });

    for (TGroup& group : m_groups) {
        for (const auto& t : tags)
            if (t.table == group.master) {
                group.master->SetTag(t.tag);
                for (TMemTable* twin : group.twins)
                    twin->SetTag(t.tag);
                group.log = std::make_unique<TChangeLog>(*group.master);
            }
        for (TMemTable* twin : group.twins)
            twin->AttachTo(*group.master);
    }
    AufbauLookupTabelle.SetReadOnly(true);

    ApplyPrjMode(mode);

    const QString id = QStringLiteral("ID");
    FlaechenTabelle.AddIndex(QStringLiteral("ZI"), QStringLiteral("Zone innen"));
    for (TMemTable* table : {&CalcFlaechenTabelle, &FlaechenLookup, &CalcAufbauTabelle, &AufbauLookupTabelle,
                             &CalcFAufbauTabelle, &FAufbauLookupTabelle, &CalcFensterTabelle, &FensterLookup,
                             &EnergieLookup, &ZonenTabelle, &CalcZonenTabelle, &ZonenLookup1, &ZonenLookup2,
                             &ZonenLookup3, &BeleuchtungLookup, &RoomLookup, &QNGPositions})
        table->AddIndex(id, id);
    EnergieTabelle.AddIndex(QStringLiteral("Idx1"), QStringLiteral("Typ;Funktion;SubTyp;ID"));
    CalcEnergieTabelle.AddIndex(QStringLiteral("Idx1"), QStringLiteral("Typ;Funktion;SubTyp;ID"));
    QNGMaterials.AddIndex(QStringLiteral("UUID"), QStringLiteral("UUID"));

    OpenGroups();
}

void TPrjTables2::ApplyPrjMode(TPrjMode mode)
{
    const QString fv = mode == prjWG ? QStringLiteral("1,0") : QStringLiteral("0,9");
    SetDefault(FensterTabelle, QStringLiteral("Fv"), fv);
    SetDefault(CalcFensterTabelle, QStringLiteral("Fv"), fv);
    SetLightTransmissionRequired(mode);
}

void TPrjTables2::SetLightTransmissionRequired(TPrjMode mode)
{
    const bool required = mode == prjNWG;
    FAufbauTabelle.FieldByName(QStringLiteral("tD65")).SetRequired(required);
    CalcFAufbauTabelle.FieldByName(QStringLiteral("tD65")).SetRequired(required);
}

void TPrjTables2::CloseGroups()
{
    for (TGroup& group : m_groups) {
        for (TMemTable* twin : group.twins)
            twin->Close();
        group.master->Close();
    }
}

void TPrjTables2::OpenGroups()
{
    for (TGroup& group : m_groups) {
        group.master->Open();
        for (TMemTable* twin : group.twins)
            twin->Open();
    }
}

void TPrjTables2::Reopen(TPrjMode mode)
{
    CloseGroups();
    OpenGroups();
    FlaechenLookup.SortOn(QStringLiteral("Bauteiltyp"));
    SetLightTransmissionRequired(mode);
    for (TMemTable* table : {&EnergieTabelle, &CalcEnergieTabelle, &EnergieLookup})
        table->SortOn(QStringLiteral("Typ;Funktion;SubTyp"));
    for (TMemTable* table : {&ZonenTabelle, &CalcZonenTabelle, &ZonenLookup1, &ZonenLookup2, &ZonenLookup3})
        table->CancelRange();
}

void TPrjTables2::SelectIndexes()
{
    const QString id = QStringLiteral("ID");
    FlaechenTabelle.SetIndexName(QStringLiteral("ZI"));
    for (TMemTable* table : {&CalcFlaechenTabelle, &FlaechenLookup, &CalcFensterTabelle, &FensterLookup,
                             &EnergieLookup, &ZonenTabelle, &CalcZonenTabelle, &ZonenLookup1, &ZonenLookup2,
                             &ZonenLookup3, &BeleuchtungLookup, &RoomLookup, &CalcAufbauTabelle,
                             &AufbauLookupTabelle, &CalcFAufbauTabelle, &FAufbauLookupTabelle, &QNGPositions})
        table->SetIndexName(id);
    EnergieTabelle.SetIndexName(QStringLiteral("Idx1"));
    CalcEnergieTabelle.SetIndexName(QStringLiteral("Idx1"));
    QNGMaterials.SetIndexName(QStringLiteral("UUID"));
}

TMemTable* TPrjTables2::TableByTag(int tag)
{
    switch (tag) {
    case tagZonen: return &ZonenTabelle;
    case tagFlaechen: return &FlaechenTabelle;
    case tagFenster: return &FensterTabelle;
    case tagEnergie: return &EnergieTabelle;
    case tagWbruecken: return &WbrueckenTabelle;
    case tagRaum: return &RaumTabelle;
    case tagBeleuchtung: return &BeleuchtungTabelle;
    case tagAufbau: return &AufbauTabelle;
    case tagRoom: return &RoomTabelle;
    case tagFAufbau: return &FAufbauTabelle;
    case tagQNGPositions: return &QNGPositions;
    case tagQNGFPositions: return &QNGFPositions;
    default: return nullptr;
    }
}

QList<TMemTable*> TPrjTables2::EntryTables()
{
    return {&FlaechenTabelle, &AufbauTabelle,   &FensterTabelle,     &FAufbauTabelle,
            &ZonenTabelle,    &WbrueckenTabelle, &RaumTabelle,       &BeleuchtungTabelle,
            &EnergieTabelle,  &RoomTabelle,      &QNGPositions};
}

QList<TMemTable*> TPrjTables2::MasterTables()
{
    QList<TMemTable*> result;
    for (const TGroup& group : m_groups)
        result.append(group.master);
    return result;
}

const TPrjTables2::TGroup* TPrjTables2::GroupOf(const TMemTable& table) const
{
    const TMemTable* master = table.IsTwin() ? table.AttachedTo() : &table;
    for (const TGroup& group : m_groups)
        if (group.master == master)
            return &group;
    return nullptr;
}

TChangeLog* TPrjTables2::ChangeLogOf(const TMemTable& table) const
{
    const TGroup* group = GroupOf(table);
    return group ? group->log.get() : nullptr;
}

TPrjTables2::TGroup* TPrjTables2::GroupOf(const TMemTable& table)
{
    const TMemTable* master = table.IsTwin() ? table.AttachedTo() : &table;
    for (TGroup& group : m_groups)
        if (group.master == master)
            return &group;
    return nullptr;
}

void TPrjTables2::SetDeltaHandler(const TMemTable& table, TCustomDeltaHandler* handler)
{
    if (TGroup* group = GroupOf(table))
        group->deltaHandler = handler;
}

TCustomDeltaHandler* TPrjTables2::DeltaHandlerOf(const TMemTable& table) const
{
    const TGroup* group = GroupOf(table);
    return group ? group->deltaHandler : nullptr;
}

namespace {

int CurrentID(const TMemTable& table)
{
    const TRowRef row = table.CurrentRecord();
    return row.IsValid() ? row.Value(QStringLiteral("ID")).toInt() : 0;
}

}  // namespace

int TPrjTables2::AufbauTabelleID() const { return CurrentID(AufbauTabelle); }
int TPrjTables2::RaumTabelleID() const { return CurrentID(RaumTabelle); }
