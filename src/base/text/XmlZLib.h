#pragma once

namespace ondrima {

class YStream;
class YXmlItem;

/// LoadXmlFromStream for a document that may or may not be zlib-compressed. The stream must be able to seek back.
/// False if it holds no markup; what is neither form, or inflates beyond the zlib stream's cap, throws the error of
/// reading it as plain XML. What inflates past the budget of XmlBudget throws XmlTooLarge.
bool LoadXmlFromZLib(YXmlItem& element, YStream& stream);

}  // namespace ondrima
