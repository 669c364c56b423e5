/*
 * Settles the language from the host's code and name, an empty name standing in for none, then
 * loads its texts.
 */
#include "services/text/app_param.h"

#include "engine/platform/host.h"
#include "engine/runtime.h"
#include "services/text/localizable_util.h"

namespace sudoku {

AppParam::AppParam()
    : language_(
          chooseLanguage(runtime().host().languageCode(), runtime().host().getLanguageName().value_or(""))) {
    LocalizableUtil::getInstance()->updateWithLanguage(language_);
}

} // namespace sudoku
