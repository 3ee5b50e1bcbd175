#pragma once
// The toolkit side of the stock objects: fresh heap copies of the toolkit's
// stock and null colours and fonts, each as its ::wxObject* address.

namespace gui {

enum class StockColour { Black, Blue, Cyan, Green, LightGrey, Red, White, Null };
enum class StockFont { Italic, Normal, Small, Swiss, Null };

void* copyStockColour(StockColour which);
void* copyStockFont(StockFont which);

}  // namespace gui
