/*
 * Holds a non-owning pointer to the most recently built router; one must be alive whenever
 * pageRouter() is called.
 */
#include "ui/page_router.h"

#include <cassert>

namespace sudoku {
namespace {

PageRouter* currentRouter = nullptr;

} // namespace

PageRouter::PageRouter() {
    currentRouter = this;
}

PageRouter::~PageRouter() {
    if (currentRouter == this)
        currentRouter = nullptr;
}

PageRouter& pageRouter() {
    assert(currentRouter);
    return *currentRouter;
}

} // namespace sudoku
