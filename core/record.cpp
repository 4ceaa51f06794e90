/*
 * Steps a record's clock by an hour or a minute; minute steps carry through the hour steps, so
 * 23:59 forward becomes 0:00 and 0:00 back becomes 23:59.
 */
#include "core/record.h"

void stepHourForward(ObservationRecord& record) {
    ++record.hour;
    if (record.hour == 24) record.hour = 0;
}

void stepHourBack(ObservationRecord& record) {
    --record.hour;
    if (record.hour == -1) record.hour = 23;
}

void stepMinuteForward(ObservationRecord& record) {
    ++record.minute;
    if (record.minute == 60) {
        record.minute = 0;
        stepHourForward(record);
    }
}

void stepMinuteBack(ObservationRecord& record) {
    --record.minute;
    if (record.minute == -1) {
        record.minute = 59;
        stepHourBack(record);
    }
}
