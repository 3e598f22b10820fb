#pragma once
// "Datenübernahme aus der Vorversion": what to take over from the older installation and from
// which database folder.

#include "exchange/Datenuebernahme.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmDatenimport : public QDialog {
    Q_OBJECT
public:
    TfrmDatenimport(QWidget* owner, const TOlderInstallation& older);

    // The choice as the dialog shows it now (the folder of DirectoryEdit).
    TDatenimportChoice Choice() const;
    QCheckBox* CheckBox(const QString& name) const;
    QLineEdit* DirectoryEdit() const { return m_directory; }
    QLabel* lblVersion() const { return m_version; }
    QPushButton* btnOK() const { return m_ok; }

private:
    QLabel* m_version;
    QLineEdit* m_directory;
    QPushButton* m_ok;
};
