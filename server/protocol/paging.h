#pragma once

#include "server/protocol/fields.h"

#include <vector>

namespace sudoku::server {

/// The page of a list that a query asks for.
class Paging {
public:
    explicit Paging(const Fields& query)
        : page_(query.decimal("p", {0, 1'000'000})), size_(query.decimal("n", {1, 100})) {}

    bool isFirst() const { return page_ == 0; }
    std::int64_t offset() const { return page_ * size_; }
    /// One row more than the page holds, which tells whether another page follows.
    std::int64_t rowsToFetch() const { return size_ + 1; }

    /// Cuts fetched rows down to the page. True when another page follows.
    template <typename Row>
    bool cut(std::vector<Row>& rows) const {
        if (std::ssize(rows) <= size_)
            return false;
        rows.erase(rows.begin() + size_, rows.end());
        return true;
    }

private:
    std::int64_t page_;
    std::int64_t size_;
};

} // namespace sudoku::server
