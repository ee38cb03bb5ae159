// SPDX-License-Identifier: GPL-3.0-or-later
#include "history/answer_log.h"

#include <cerrno>
#include <cstring>
#include <new>

#include "files/file_writer.h"

namespace glossik {

ListStatistics statisticsOf(AnswerLog* log, const OpenList& list) {
    if (log != nullptr) return log->statistics(list);
    return countCards(list.store, systemMoment());
}

void exportHistoryCsv(AnswerLog* log, const OpenList& list, const std::string& fileName,
                      FileResult& result) {
    result.fileName = fileName;
    WriteOutcome written;
    try {
        written = replaceFile(fileName, log != nullptr ? log->csv(list) : std::string(historyCsvHeader),
                              SpecialFiles::writeInPlace);
    } catch (const std::bad_alloc&) {
        written = {false, std::strerror(ENOMEM), {}};
    }
    result.status = written.ok ? 0 : 1;
    result.failureReason = written.reason;
}

}  // namespace glossik
