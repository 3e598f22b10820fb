#pragma once
// What every use of libxml2 in the program goes through: the parser is initialised once, and an
// external-entity loader is installed that refuses every request unless the calling thread has
// opened a TXmlLocalFileScope (the schema compiler, which loads the schema file and the local
// files it includes). Network addresses are refused always. Parser errors are collected per call
// instead of being printed.

#include <QString>

struct _xmlError;

void EnsureXmlGuard();

// Requests for external resources the loader refused since the program started.
int RefusedXmlLoads();

class TXmlLocalFileScope {
public:
    TXmlLocalFileScope();
    ~TXmlLocalFileScope();
    TXmlLocalFileScope(const TXmlLocalFileScope&) = delete;
    TXmlLocalFileScope& operator=(const TXmlLocalFileScope&) = delete;

private:
    bool m_previous;
};

// Collects libxml2's errors of the calling thread while it lives; the first error is the one
// reported to the user, since later ones often follow from it.
class TXmlErrorScope {
public:
    TXmlErrorScope();
    ~TXmlErrorScope();
    TXmlErrorScope(const TXmlErrorScope&) = delete;
    TXmlErrorScope& operator=(const TXmlErrorScope&) = delete;

    bool HasError() const { return m_has; }
    const QString& Message() const { return m_message; }
    int Line() const { return m_line; }
    int Column() const { return m_column; }  // 0 where the library gives none
    int Code() const { return m_code; }       // the library's error number
    void Record(const _xmlError* error);

private:
    void* m_previousContext;
    void* m_previousHandler;
    bool m_has = false;
    QString m_message;
    int m_line = 0;
    int m_column = 0;
    int m_code = 0;
};
