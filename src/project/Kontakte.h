#pragma once
// Contacts for the client fields of a project. The desktop e-mail client's address book of the
// original platform is not available here; a contact source gives the contacts instead, and the
// one the program ships reads a vCard file (versions 2.1, 3.0 and 4.0) that the user chooses.

#include <QByteArray>
#include <QList>
#include <QString>

// One contact with what the client fields of the project take.
struct TKontakt {
    QString FileAs;  // the entry of the chooser: "Name, Vorname", else the full name or firm
    QString Anrede;
    QString Vorname;
    QString Name;
    QString Strasse;
    QString PLZ;
    QString Ort;
    QString Buero;
    QString Telefon;
    QString Fax;
    QString EMail;
};

class IKontaktQuelle {
public:
    virtual ~IKontaktQuelle() = default;
    // Reads the contacts afresh; throws EFileError with a German message when it cannot.
    virtual QList<TKontakt> Kontakte() = 0;
};

// The contacts of vCard text; cards without any name are skipped.
QList<TKontakt> ReadVCards(const QByteArray& bytes);

class TVCardKontaktQuelle : public IKontaktQuelle {
public:
    explicit TVCardKontaktQuelle(QString fileName) : m_fileName(std::move(fileName)) {}
    const QString& FileName() const { return m_fileName; }
    QList<TKontakt> Kontakte() override;

private:
    QString m_fileName;
};

class TMemTable;
// Writes the contact into the nine client fields of the project row, empty values too; the row
// is put into edit state.
void KontaktInProjekt(TMemTable& projekt, const TKontakt& kontakt);
