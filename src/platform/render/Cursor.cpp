/*
 * Keeps the shared cursor state, which Cursor::Set changes in place.
 */
#include "platform/render/Cursor.h"

#include "platform/core/PerRun.h"

Cursor& Cursor::Current() {
    static PerRun<Cursor> current;
    return *current;
}
