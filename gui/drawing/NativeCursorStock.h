#pragma once
// The toolkit side of the stock cursors: fresh heap copies, each as its
// ::wxObject* address.

namespace gui {

enum class StockCursor { Cross, Hourglass, Standard };

void* copyStockCursor(StockCursor which);

}  // namespace gui
