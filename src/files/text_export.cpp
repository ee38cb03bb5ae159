#include "files/text_export.h"

namespace glossik {

// PLACEHOLDER: replaced by the real exports.
void exportCards(const CardStore&, Messages&, const std::string&, FileResult& r) { r.status = 1; }
void exportQuestions(const CardStore&, Messages&, const std::string&, FileResult& r) { r.status = 1; }
void exportAnswers(const CardStore&, Messages&, const std::string&, FileResult& r) { r.status = 1; }

}  // namespace glossik
