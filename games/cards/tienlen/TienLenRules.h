#pragma once

#include <string_view>

namespace cards::tienlen {

// The rules text of the table's rules panel.
inline constexpr std::string_view kTienLenRules =
    "Bốn người chơi, mỗi người 13 lá. Lá nhỏ nhất là 3 bích, lớn nhất là 2 cơ; "
    "theo chất: bích < tép < rô < cơ.\n\n"
    "Người đi trước đánh một lá, một đôi, một bộ ba, một sảnh (từ ba lá liên tiếp, không có 2) "
    "hoặc đôi thông. Người sau chặn bằng bộ cùng kiểu và lớn hơn, hoặc bỏ lượt. Khi mọi người "
    "đều bỏ lượt, người đánh cuối được đi bài mới.\n\n"
    "Tứ quý và ba đôi thông chặn được heo (lá 2); bốn đôi thông chặn được cả tứ quý.\n\n"
    "Ai hết bài trước về nhất; người còn bài nhiều nhất về bét. Có bài tới trắng (sảnh rồng, "
    "tứ quý 2, sáu đôi…) thì thắng ngay khi chia bài.";

} // namespace cards::tienlen
