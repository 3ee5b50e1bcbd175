#pragma once
// The toolkit side of the stock pens and brushes: fresh heap copies of the
// toolkit's stock objects, each as its ::wxObject* address.

namespace gui {

enum class StockPen { BlackDashed, Black, Cyan, Green, Grey, LightGrey, MediumGrey, Red,
                      Transparent, White };
enum class StockBrush { Black, Blue, Cyan, Green, Grey, LightGrey, MediumGrey, Red, Transparent,
                        White };

void* copyStockPen(StockPen which);
void* copyStockBrush(StockBrush which);

}  // namespace gui
