#pragma once
// The own usage profile of a zone (non-residential and residential) and its own hot-water
// profile: dialogs bound to the zone row of the caller's data source.

#include "zones/UserProfil.h"

#include <QDialog>

class QFormLayout;
class TDataSource;
class TMemTable;

// The rows of a non-residential profile; the catalogue's name is its Bezeichnung.
void AddProfileRows(QFormLayout* form, TDataSource* source, bool catalogue);

// The non-residential and the residential profile dialog; the catalogue (may be nullptr) serves
// "Datenbank" and "Kopieren" of the non-residential one.
class TfrmUserProfile : public QDialog {
    Q_OBJECT
public:
    TfrmUserProfile(QWidget* parent, TDataSource* zonen, TMemTable* catalogue,
                    TUserProfileKind kind = upkNichtwohngebaeude);

    void done(int result) override;
    // "Datenbank": a catalogue profile into the zone.
    void btnDatenbankClick();
    // "Kopieren": the zone's profile into the catalogue.
    void btnKopierenClick();

private:
    void inputChanged(int field);

    TDataSource* m_zonen;
    TMemTable* m_catalogue;
    TUserProfileKind m_kind;
};

// The residential form of the profile dialog.
class TfrmUserProfileWG : public TfrmUserProfile {
    Q_OBJECT
public:
    TfrmUserProfileWG(QWidget* parent, TDataSource* zonen) : TfrmUserProfile(parent, zonen, nullptr, upkWohngebaeude) {}
};

class TfrmUserProfileDHW : public QDialog {
    Q_OBJECT
public:
    TfrmUserProfileDHW(QWidget* parent, TDataSource* zonen);
    void done(int result) override;
};
