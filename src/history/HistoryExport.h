#pragma once

#include "HistorySample.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The record as `pellum history` prints it: a table for people, JSON and CSV for scripts. Times
// are local, with their offset in JSON and CSV (ISO 8601); power is in watts, signed as recorded
// (positive into the battery); capacities in mAh. JSON names follow `pellum status --json`.
namespace HistoryExport {

QString table(const QList<RecordedSample>& samples);
QByteArray json(const QList<RecordedSample>& samples);
QString csv(const QList<RecordedSample>& samples);

QString table(const QList<RecordedHealth>& health);
QByteArray json(const QList<RecordedHealth>& health);
QString csv(const QList<RecordedHealth>& health);

} // namespace HistoryExport
