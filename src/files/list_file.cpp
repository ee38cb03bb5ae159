#include "files/list_file.h"

namespace glossik {

// PLACEHOLDER: replaced by the real reader and writer.
void readListFile(CardStore&, Messages&, const std::string& fileName, FileResult& result) {
    result.fileName = fileName;
    result.status = 1;
}
void writeListFile(CardStore&, Messages&, const std::string& fileName, FileResult& result) {
    result.fileName = fileName;
    result.status = 1;
}

}  // namespace glossik
