#pragma once

namespace ondrima {

class YStream;
class YXmlItem;

/// LoadXmlFromStream for a document that may or may not be zlib-compressed. The stream must be able to seek back.
/// False if it holds no markup; what is neither form, or inflates beyond the zlib stream's cap or the budget of
/// XmlBudget, throws the error of reading it as plain XML.
bool LoadXmlFromZLib(YXmlItem& element, YStream& stream);

}  // namespace ondrima
