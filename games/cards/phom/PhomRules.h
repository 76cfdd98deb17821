#pragma once

#include <string_view>

namespace cards::phom {

// The rules text of the table's rules panel.
inline constexpr std::string_view kPhomRules =
    "Mỗi người được chia 9 lá (người đánh trước 10 lá). Đến lượt, bạn ăn lá người trước vừa đánh nếu nó tạo "
    "thành phỏm với bài trên tay, hoặc bốc một lá từ nọc, rồi đánh ra một lá.\n\n"
    "Phỏm là ba lá trở lên cùng số, hoặc ba lá trở lên liên tiếp cùng chất.\n\n"
    "Khi hết bài để bốc, mỗi người hạ các phỏm của mình và có thể gửi lá vào phỏm người khác. Bài còn lại trên "
    "tay tính điểm: át 1 điểm, J 11, Q 12, K 13. Ít điểm nhất về nhất; không có phỏm nào là móm.\n\n"
    "Ù: hạ hết bài thành phỏm trước khi ván kết thúc, thắng ngay cả bàn.";

} // namespace cards::phom
