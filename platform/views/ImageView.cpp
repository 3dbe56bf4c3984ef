// Image views: the picture a view shows.
#include "platform/views/Views.h"

namespace zor {
namespace ui {

void ImageView::setImage(const Image& image) {
  image_ = image;
  notifyChanged("image");
}

}  // namespace ui
}  // namespace zor
