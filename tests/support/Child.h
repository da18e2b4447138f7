// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

// A window's control by its objectName, of the type the test expects. A control that is missing
// (or of another type) fails the test there, instead of leaving a null pointer to crash on.
template <class T> T* child(const QObject* window, const char* objectName)
{
    T* child = window ? window->findChild<T*>(QString::fromUtf8(objectName)) : nullptr;
    if (!child) {
        const std::string message = std::string("no control \"") + objectName + "\" of type " +
                                    T::staticMetaObject.className() + " in " +
                                    (window ? window->metaObject()->className() : "no window");
        ADD_FAILURE() << message;
        throw std::logic_error(message);
    }
    return child;
}
