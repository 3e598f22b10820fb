#pragma once
// Turning a caught exception back into the text it is reported with.

#include "platform/os/Errors.h"

#include <QString>
#include <exception>

// The text a caught exception is reported with; `unknown` for one that carries no text.
inline QString ExceptionMessage(const std::exception_ptr& failure, const QString& unknown = QString())
{
    try {
        std::rethrow_exception(failure);
    } catch (const EBaseException& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return unknown;
    }
}
