#pragma once
// "Baustein-Format": the format bits of one report row (table of contents, page breaks before
// and after, first line as heading), optionally stored as the default of a text module's
// catalogue row. Closing by either button gives the result; page number and count bits go.

#include "report/Bausteine.h"

#include <QDialog>

class QCheckBox;
class TMemTable;

class TfrmBausteinFormat : public QDialog {
    Q_OBJECT
public:
    // fileName: the block's file result of the look-up (a text module's full path, the heading
    // of other kinds); bausteine: the text-module catalogue the default goes into (may be null).
    TfrmBausteinFormat(QWidget* owner, const QString& fileName, TBausteinIcon typ, quint16 format,
                       TMemTable* bausteine = nullptr);

    QString Filename;
    TBausteinIcon Typ;
    // The starting bits; after closing, the result.
    quint16 Format;

    QCheckBox* cbInhalt = nullptr;
    QCheckBox* cbNeuVor = nullptr;
    QCheckBox* cbNeuNach = nullptr;
    QCheckBox* cbUeberschrift = nullptr;
    QCheckBox* cbVorgabe = nullptr;

    void done(int result) override;

private:
    void writeDefault();
    TMemTable* m_bausteine;
};
