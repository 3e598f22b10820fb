#pragma once
// "Registriernummer für Energieausweis beantragen": the login at the registry authority before a
// registration. The user name is kept scrambled in the settings, the password only in the
// keyring; where no keyring answers, "Passwort speichern" is off and the password is asked for
// every time.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ISecretStore;

class TfrmRegisterEAW : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRegisterEAW(QWidget* owner, ISecretStore& secrets);

    void FormShow();
    void btnDoRegisterClick();

    QLineEdit* edtUser = nullptr;
    QLineEdit* edtPassword = nullptr;
    QCheckBox* cbSavePWD = nullptr;
    QPushButton* btnDoRegister = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblKeyring = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    ISecretStore& m_secrets;
    bool m_shown = false;
};
