<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>KeptWork</name>
    <message>
        <source>the folder for kept work (%1) cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Quendril Ostravane编辑器 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制作窗口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品代号:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示名称:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lore可以配合sx/ils的lore识别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[属性]Lore:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lore介绍信息：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[选项]Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无限耐久</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可否修复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附魔属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>附魔等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义的附魔属性请写&quot;英文&quot;
附魔等级请写&quot;纯数字&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义的附魔属性请写&quot;英文&quot; 附魔等级请写&quot;纯数字&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义附魔属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品代号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加Lore标识（Lore:）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lore介绍信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加Option标识（Option:）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不可破坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可破坏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不可修复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可修复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加Enchantments标识（Enchantments:）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水下速掘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>节肢杀手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>爆炸保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绑定诅咒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>消失组织</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>深海探索者</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>效率</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>摔落保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火焰附加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火焰保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火矢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>时运</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>击退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>抢夺</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>海之眷顾</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>诱钓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经验修补</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>力量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弹射物保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保护</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>冲击</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水下呼吸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>锋利</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>精准采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>亡灵杀手</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>耐久</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义附魔等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加Skills标识(Skills:）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技能组合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技能制作
（在完结版中出）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技能制作 （在完结版中出）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>配置文件输出框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可以粘贴：0 个物品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>检查结果：可以粘贴：0 个物品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复上次的内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>一键复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清空</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteWindow</name>
    <message>
        <source>综合目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个&quot;综合目标&quot;也不是我不想写，原因是，写会很复杂且用户使用起来效果不是很好不如直接编辑添加

所有我就发下Varnhold贴上的写法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这个&quot;综合目标&quot;也不是我不想写，原因是，写会很复杂且用户使用起来效果不是很好不如直接编辑添加  所有我就发下Varnhold贴上的写法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标选择器写法参考图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标选择器可以增加额外的条件，格式如下：@PlayersInRadius{r=30;limit=2;sort=NEAREST} 选择半径30格内最近目标，数量上限为2。sort=可以填写：RANDOM 随机，NEAREST 最近，FURTHEST 最远。@EntitiesInRadius{r=10;ignore=players,animals} 选择半径10格内的所有实体，但忽略玩家和动物。@EntitiesInRadius{r=10;target=animals} 虽然是选择半径10格内的所有实体，但target的存在让它只会选择动物。ignore和target可以填写以下目标：animals 动物，creative 创造模式的玩家，creatures 任何活着的生物，flyingmobs 飞行的怪物，monsters 敌对的怪物，NPCs 来自CitizensNPCs插件的NPC，players 玩家，samefaction 相同faction的怪物，spectators 旁观模式的玩家，watermobs 水下的怪物。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkillWindow</name>
    <message>
        <source>技能组合</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单体目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择距离最近的玩家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(半径)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择距离最近的玩家 启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择距离最近的玩家 完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>群体目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>群体目标 默认范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>世界范围内所有活着的生物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>世界内所有玩家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>服务器内所有玩家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旋转方向：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的实体:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 角度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 半径完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>半径完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 旋转方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的玩家 完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>离某技能起点最近的实体 完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有范围内的靠近目标的玩家 完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体内每个数值都需要填写！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>综合目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>圆锥范围全部实体 角度完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>角度完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标触发器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>默认方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发条件：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发条件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 启用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回 完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行技能名：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值范围选择标明

如果要使用 “值范围”内的内容，请在文字后方分别选取启用 然后再在编辑框内输入 “数字”
每项（半径,角度，旋转方向）填写好后，必须点完成，不点会失效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>值范围选择标明  如果要使用 “值范围”内的内容，请在文字后方分别选取启用 然后再在编辑框内输入 “数字” 每项（半径,角度，旋转方向）填写好后，必须点完成，不点会失效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标选择器：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发条件类型（可自由编辑）：
触发器后面可以接特定的条件
=10%-90% 0.3 ———— 10%-90%生命值的时候有30%的几率触发
=60% 0.5 ———— 60%生命值的时候有50%的几率触发
&gt;50% 1 ———— 大于50%生命值的时候有100%的几率触发
&lt;30% 0.9 ———— 小于30%生命值的时候有90%的几率触发
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>触发条件类型（可自由编辑）： 触发器后面可以接特定的条件 =10%-90% 0.3 ———— 10%-90%生命值的时候有30%的几率触发 =60% 0.5 ———— 60%生命值的时候有50%的几率触发 &gt;50% 1 ———— 大于50%生命值的时候有100%的几率触发 &lt;30% 0.9 ———— 小于30%生命值的时候有90%的几率触发 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标触发器：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>每隔多少Ticks执行一回:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用方式：
选择一条完整的路径（执行技能名+1条目标选择器+1条目标触发器）
例.
技能名：霹雳斩
目标选择器：单体目标--&gt;选择距离最近的玩家 半径 10 ----&gt;目标触发器 当玩家右键时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用方式： 选择一条完整的路径（执行技能名+1条目标选择器+1条目标触发器） 例. 技能名：霹雳斩 目标选择器：单体目标--&gt;选择距离最近的玩家 半径 10 ----&gt;目标触发器 当玩家右键时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>执行技能名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单体目标 默认范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择触发者为目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择狼的主人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择怪物的主人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择怪物骑着的目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择召唤此怪物的目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择骑着怪物的目标</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择距离最近的玩家 半径</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标触发器 默认方式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当怪物被右键时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>苦力怕爆炸时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>末影人传送时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当怪物射击时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在攻击时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在玩家受伤时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家射出弓箭时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家射箭击中实体时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家重生或登陆服务器时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家消耗物品时(食物，药水)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家使用喷溅型药水时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当实体死亡时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家左键时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当玩家右键时</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>组合</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>shell::KeptWork</name>
    <message>
        <source>out of memory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
